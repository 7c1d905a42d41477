int main() { return 1; }  // placeholder until the tank window lands
