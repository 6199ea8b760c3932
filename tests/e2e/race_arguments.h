#pragma once

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace e2e {

// A race program's arguments: "--without NAME" leaves Qt's workaround NAME out, to show the fault
// it is for; the rest are the program's own.
struct RaceArguments {
    std::set<std::string> leftOut;
    std::vector<std::string> rest;

    RaceArguments(int argc, char** argv) {
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--without") == 0 && i + 1 < argc)
                leftOut.insert(argv[++i]);
            else
                rest.emplace_back(argv[i]);
        }
    }
};

} // namespace e2e
