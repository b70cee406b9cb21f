# cmake -DPROTOC=<protoc> -DPROTO_ROOT=<dir> -DPROTO=<file.proto> -DMESSAGE=<package.Message>
#       -DINPUTS=<a.txtpb;b.txtpb> -DOUTPUT=<file> -P ProtocEncode.cmake
#
# Encodes each text-format input with `protoc --encode` and concatenates the results in order:
# concatenated messages merge, and map entries keep the order they were written in. Each input
# is encoded on its own so that protoc's error names the file at fault. The output is replaced
# only when complete.
foreach(var PROTOC PROTO_ROOT PROTO MESSAGE INPUTS OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ProtocEncode.cmake needs -D${var}=...")
  endif()
endforeach()

set(parts)
set(index 0)
foreach(input IN LISTS INPUTS)
  set(part ${OUTPUT}.part${index})
  execute_process(COMMAND ${PROTOC} --encode=${MESSAGE} -I ${PROTO_ROOT} ${PROTO}
                  WORKING_DIRECTORY ${PROTO_ROOT}
                  INPUT_FILE ${input} OUTPUT_FILE ${part} ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE ${part})
    string(REPLACE "input:" "${input}:" errors "${errors}")
    message(FATAL_ERROR "protoc cannot encode ${input} as ${MESSAGE}:\n${errors}")
  endif()
  list(APPEND parts ${part})
  math(EXPR index "${index} + 1")
endforeach()

if(parts)
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${parts} OUTPUT_FILE ${OUTPUT}.tmp RESULT_VARIABLE result)
else()
  file(WRITE ${OUTPUT}.tmp "")
  set(result 0)
endif()
file(REMOVE ${parts})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot write ${OUTPUT}")
endif()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
