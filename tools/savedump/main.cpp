// savedump FILE: prints a save file ("tmp.trn") as readable text.
#include <iostream>
#include <string>

#include "tools/savedump/SaveDump.hpp"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::cerr
            << "usage: savedump FILE\n"
               "Prints a save file (tmp.trn): session key, language, volumes and the progress record.\n";
        return argc == 2 ? 0 : 2;
    }
    return SaveDump::DumpFile(argv[1], std::cout, std::cerr);
}
