// placeholder until file access lands
