// Standard input, output and error open from the start, whatever the program was started with.
#pragma once

namespace pomuru::app {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. A closed one would be taken by
// the next descriptor the program opens (the X connection, the end-signal pipe), and a line on
// standard error would then land in it. To be called first in main, before anything opens a
// descriptor; false when one of them could not be opened.
bool openStandardStreams();

}  // namespace pomuru::app
