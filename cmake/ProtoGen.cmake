# Message classes generated at build time from .proto schema sources by tools/protogen.
#
# wx_proto_library(NAME PROTO_ROOT <dir> INCLUDE_PREFIX <prefix> PROTOS <file.proto ...> [DEPS ...])
# runs protoc with the protogen plugin on every PROTOS file (paths relative to PROTO_ROOT,
# which is protoc's import root, so the descriptor records exactly those paths, e.g.
# "Protobuf/ConfigProtobuf.proto") into ${CMAKE_BINARY_DIR}/generated/<prefix>/, and builds
# the sources into a static library. A schema "Dir/Name.proto" is then included as
# #include "<prefix>/Dir/Name.pb.hpp".
find_package(Protobuf REQUIRED)

function(wx_proto_library name)
  cmake_parse_arguments(ARG "" "PROTO_ROOT;INCLUDE_PREFIX" "PROTOS;DEPS" ${ARGN})
  set(out_dir ${CMAKE_BINARY_DIR}/generated/${ARG_INCLUDE_PREFIX})
  set(sources)
  foreach(proto ${ARG_PROTOS})
    string(REGEX REPLACE "\\.proto$" "" stem ${proto})
    set(header ${out_dir}/${stem}.pb.hpp)
    set(source ${out_dir}/${stem}.pb.cpp)
    add_custom_command(
      OUTPUT ${header} ${source}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${Protobuf_PROTOC_EXECUTABLE} --plugin=protoc-gen-wx=$<TARGET_FILE:protogen>
              --wx_out=include_prefix=${ARG_INCLUDE_PREFIX}/:${out_dir} -I ${ARG_PROTO_ROOT} ${ARG_PROTO_ROOT}/${proto}
      DEPENDS ${ARG_PROTO_ROOT}/${proto} protogen
      COMMENT "Generating message classes from ${proto}"
      VERBATIM)
    list(APPEND sources ${source} ${header})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${WX_ROOT} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  wx_warnings(${name})
  wx_sanitize(${name})
endfunction()
