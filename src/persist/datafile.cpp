// placeholder until the data file lands
