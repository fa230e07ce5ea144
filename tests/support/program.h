#pragma once

#include <cstdio>
#include <exception>

namespace quellor {

/// Runs the body of a test program, and turns what escapes it, as from setting up its command line, into a message
/// and the exit code 1.
inline int runProgram(const char* name, int (*body)(int, char**), int argc, char** argv) {
    try {
        return body(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
}

}  // namespace quellor
