/*
 * Evaluates a Jsonnet file with libjsonnet and packs the JSON it yields. During the evaluation
 * Jsonnet calls back into Importer to find imports, and Importer notes every path it tries.
 * expandJsonnet returns those paths with the JSON.
 */
#include "bake/scene_expander.h"

extern "C" {
#include <libjsonnet.h>
}

#include <charconv>
#include <cstring>
#include <memory>

namespace tt {
namespace {

constexpr unsigned kDeepestStack = 2000;

struct Importer {
    JsonnetVm* vm;
    const std::vector<fs::path>& folders;
    std::set<fs::path> tried;

    // Copies the text into memory from Jsonnet's own allocator, because Jsonnet frees what the
    // callback returns.
    char* handOver(const std::string& text) const {
        return std::strcpy(jsonnet_realloc(vm, nullptr, text.size() + 1), text.c_str());
    }

    static char* import(void* context, const char* base, const char* name, char** foundHere, int* success) {
        Importer& self = *static_cast<Importer*>(context);
        std::vector<fs::path> folders = self.folders;
        folders.insert(folders.begin(), base);
        for (const fs::path& folder : folders) {
            const fs::path file = (folder / name).lexically_normal();
            // Noted before the read, so that misses count too: a file that appears there later
            // would be taken instead of the one found now.
            self.tried.insert(file);
            if (const auto contents = tryReadFile(file)) {
                *success = 1;
                *foundHere = self.handOver(file);
                return self.handOver(*contents);
            }
        }
        *success = 0;
        return self.handOver("there is no such file");
    }
};

// Measures the string literal that `text` starts with, both quotes included. An escape is stepped
// over as two characters, so an escaped quote does not end it.
std::size_t quotedLength(std::string_view text) {
    std::size_t end = 1;
    while (text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return end + 1;
}

// A number with a point or exponent becomes the shortest text that reads back as the same float:
// 0.10000000000000001 becomes 0.1. Integers keep all their digits.
std::string shortNumber(std::string_view number) {
    if (number.find_first_of(".e") == std::string_view::npos) return std::string(number);
    char digits[32];
    const float value = std::strtof(number.data(), nullptr);
    return {digits, std::to_chars(digits, std::end(digits), value).ptr};
}

std::string minified(std::string_view json) {
    std::string out;
    while (!json.empty()) {
        std::size_t length = 1;
        if (json[0] == '"') {
            length = quotedLength(json);
            out += json.substr(0, length);
        } else if (std::isdigit(json[0])) {
            length = json.find_first_not_of("0123456789.e+-");
            out += shortNumber(json.substr(0, length));
        } else if (!std::isspace(json[0])) {
            out += json[0];
        }
        json.remove_prefix(length);
    }
    return out;
}

}  // namespace

Expansion expandJsonnet(const fs::path& file, const std::vector<fs::path>& importFolders) {
    const std::shared_ptr<JsonnetVm> vm(jsonnet_make(), jsonnet_destroy);
    Importer importer{vm.get(), importFolders};
    jsonnet_import_callback(vm.get(), Importer::import, &importer);
    jsonnet_max_stack(vm.get(), kDeepestStack);

    int failed = 0;
    char* output = jsonnet_evaluate_file(vm.get(), file.c_str(), &failed);
    // On failure the output is the error message. Either way it is copied before the buffer is
    // freed by resizing it to 0.
    const std::string text = output;
    jsonnet_realloc(vm.get(), output, 0);
    if (failed) throw std::runtime_error(text);
    return {minified(text), std::move(importer.tried)};
}

}  // namespace tt
