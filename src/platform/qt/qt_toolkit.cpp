// placeholder until the Qt toolkit lands
