#include "tools/protogen/Names.hpp"

#include <cctype>

#include <google/protobuf/descriptor.pb.h>

namespace Protogen {

namespace {

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

std::string PropertyName(const std::string& fieldName) {
    std::string result;
    bool upperNext = true;
    for (const char c : fieldName) {
        if (c == '_') {
            upperNext = true;
            continue;
        }
        result += upperNext ? Upper(c) : c;
        upperNext = std::isdigit(static_cast<unsigned char>(c)) != 0;
    }
    return result;
}

std::string EnumMemberName(const std::string& valueName) {
    std::string result;
    bool startOfWord = true;
    for (const char c : valueName) {
        if (c == '_') {
            startOfWord = true;
            continue;
        }
        result += startOfWord ? Upper(c) : Lower(c);
        startOfWord = std::isdigit(static_cast<unsigned char>(c)) != 0;
    }
    return result;
}

std::string CppNamespace(const google::protobuf::FileDescriptor* file) {
    std::string dotted = file->options().csharp_namespace();
    if (dotted.empty()) {
        dotted = file->package();
    }
    std::string result;
    for (const char c : dotted) {
        if (c == '.') {
            result += "::";
        } else {
            result += c;
        }
    }
    return result;
}

std::string FileStem(const google::protobuf::FileDescriptor* file) {
    std::string stem = file->name();
    if (stem.size() > 6 && stem.compare(stem.size() - 6, 6, ".proto") == 0) {
        stem.resize(stem.size() - 6);
    }
    return stem;
}

std::string FileBaseName(const google::protobuf::FileDescriptor* file) {
    const std::string stem = FileStem(file);
    const std::size_t slash = stem.rfind('/');
    return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

}  // namespace Protogen
