/*
 * Feeds a script of commands to the playtest program through a shell and hands back its exit code
 * and output.
 */
#pragma once

#include <sys/wait.h>

#include "common/files.h"
#include "support/scratch_folder.h"

namespace tt {

struct Playtest {
    int status;
    std::string output;
};

// Runs the real build/playtest on these commands.
inline Playtest playtest(const std::string& commands) {
    const ScratchFolder folder;
    folder.write("in", commands);
    // Inside the scratch folder, relative file names in the commands land there too.
    const std::string line =
        "cd '" + folder.path().string() + "' && '" + (buildFolder() / "playtest").string() + "' <in >out";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read("out")};
}

}  // namespace tt
