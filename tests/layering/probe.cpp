// Includes the one header the probe names, to show whether its target may see it.
#include PROBE_HEADER
