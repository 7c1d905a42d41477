// The X desktop the screen tests draw on, started by their entry point.
#pragma once

#include <string>

namespace pomuru::testing {

// Why there is no X desktop to read the screen of; empty when there is one.
const std::string& whyNoScreenDesktop();

}  // namespace pomuru::testing
