# libFuzzer targets for the readers of the player's files and of downloaded documents. They need clang and are built only when named:
#   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
#   cmake --build build-fuzz --target fuzzers
#   build-fuzz/fuzz-save-binary -max_len=32768 -max_total_time=60
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
endif()

set(FUZZ_COMPILE_OPTIONS -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
set(FUZZ_LINK_OPTIONS -fsanitize=fuzzer,address,undefined)

add_library(fuzzed-readers OBJECT EXCLUDE_FROM_ALL src/engine/core/Strings.cpp)
add_sources(fuzzed-readers src/game/persistence/format)
target_link_libraries(fuzzed-readers PUBLIC common)
target_compile_options(fuzzed-readers PUBLIC ${FUZZ_COMPILE_OPTIONS})
target_link_options(fuzzed-readers PUBLIC ${FUZZ_LINK_OPTIONS})
add_custom_target(fuzzers)

function(add_fuzzer name record format)
    add_executable(${name} EXCLUDE_FROM_ALL tools/fuzz/FuzzReader.cpp)
    target_compile_definitions(${name} PRIVATE FUZZED_RECORD=${record} FUZZED_FORMAT=${format})
    target_include_directories(${name} PRIVATE .)
    target_link_libraries(${name} PRIVATE fuzzed-readers)
    add_dependencies(fuzzers ${name})
endfunction()

add_fuzzer(fuzz-save-binary CGameData Nrbf)
add_fuzzer(fuzz-save-json CGameData JsonCopy)
add_fuzzer(fuzz-keybinds CSettingData Nrbf)

add_library(fuzzed-documents OBJECT EXCLUDE_FROM_ALL src/game/ads/AdDocuments.cpp src/engine/core/Log.cpp
    src/engine/core/Math.cpp src/engine/platform/Files.cpp src/engine/platform/Preferences.cpp)
target_link_libraries(fuzzed-documents PUBLIC common)
target_compile_options(fuzzed-documents PUBLIC ${FUZZ_COMPILE_OPTIONS})
target_link_options(fuzzed-documents PUBLIC ${FUZZ_LINK_OPTIONS})

function(add_document_fuzzer name document)
    add_executable(${name} EXCLUDE_FROM_ALL tools/fuzz/FuzzDocument.cpp)
    target_compile_definitions(${name} PRIVATE FUZZED_DOCUMENT=${document})
    target_link_libraries(${name} PRIVATE fuzzed-documents)
    add_dependencies(fuzzers ${name})
endfunction()

add_document_fuzzer(fuzz-ad-configuration AdConfiguration)
add_document_fuzzer(fuzz-promo-descriptor PromoDescriptor)
add_document_fuzzer(fuzz-preferences PreferencesFile)
