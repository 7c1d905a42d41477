// Problems on standard error and in the system log through syslog(), which the journal takes in.
#include <syslog.h>

#include <cstdio>
#include <string>

#include "platform/problem_log.h"

namespace pomuru::platform {

void logProblem(std::string_view text) {
    // A string_view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "pomuru: %.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}

namespace {

std::string sourceWording(const Sentence& what) {
    return filled(what.pattern, what.args);
}

// Starts out set, so problems can be worded before setProblemWording is called.
std::string (*wording)(const Sentence&) = &sourceWording;

}  // namespace

void setProblemWording(std::string (*chosen)(const Sentence& what)) {
    wording = chosen != nullptr ? chosen : &sourceWording;
}

std::string worded(const Sentence& what) {
    return wording(what);
}

void logProblem(const Sentence& what) {
    logProblem(wording(what));
}

void logProblemToSystem(const Sentence& what) {
    // The wording is a std::string, which selects the string_view overload below.
    logProblemToSystem(wording(what));
}

void logProblemToSystem(std::string_view text) {
    logProblem(text);
    // syslog needs a zero-terminated string; the "%s" keeps percent signs in the text from being
    // taken as a format.
    const std::string line(text);
    ::openlog("pomuru", LOG_PID, LOG_USER);
    ::syslog(LOG_ERR, "%s", line.c_str());
    ::closelog();
}

}  // namespace pomuru::platform
