// placeholder until the tank window lands
