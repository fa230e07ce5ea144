#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

/// Another program, with its output and its errors in one pipe. It is ended with this object, or with the test.
class Process {
public:
    /// Looks for the program, the first word, on the PATH.
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    ~Process();

    /// Waits for the next line; empty at the end of the output.
    std::string readLine();
    void signal(int number) const;

    struct Result {
        int status;  ///< 128 and the signal's number when one killed it.
        std::string output;
    };
    /// Waits for the end, and answers the output that has not been read.
    Result finish();

private:
    pid_t id = 0;
    int output = -1;
};

}  // namespace engine
