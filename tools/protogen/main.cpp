#include <google/protobuf/compiler/plugin.h>

#include "tools/protogen/Generator.hpp"

// protoc runs this as a plugin: protoc --plugin=protoc-gen-wx=<this> --wx_out=<options>:<dir>.
int main(int argc, char* argv[]) {
    const Protogen::Generator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
