# libFuzzer targets for the readers of the player's files, of downloaded documents and pictures, and of the other
# input from outside. They need clang 16 or later (packages clang-16 and libclang-rt-16-dev) and are built only when
# named:
#   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-16
#   cmake --build build-fuzz --target fuzzers
#   build-fuzz/fuzz-save-binary -max_len=32768 -max_total_time=60
# The targets of FuzzGame.cpp start from files that the game wrote, in a seed folder after the corpus folder, and keep
# the system libraries' own leaks out of the report:
#   LSAN_OPTIONS=suppressions=tools/fuzz/Leaks.supp build-fuzz/fuzz-loaded-save -max_len=3000000 CORPUS SAVES
# fuzz-picture takes PNG and JPEG files, fuzz-video MP4 files (build/make-video), fuzz-deployment settings files,
# fuzz-settings-profile and fuzz-customization the texts that preferences.json keeps under "Settings:Player" and
# "CharacterCustomization", fuzz-region the look-up's answers, and fuzz-save-repairs and fuzz-loaded-save slot files and
# JSON copies (build/make-save, build/make-late-shop, or a data folder that the driver played in).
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

# The whole game, for the readers that need more of it: pictures, videos, the deployment file, the texts kept in the
# preferences and the loading of a save into a shop.
add_library(fuzzed-game OBJECT EXCLUDE_FROM_ALL)
foreach(folder src/engine src/game src/art src/scenes)
    add_sources(fuzzed-game ${folder})
endforeach()
target_link_libraries(fuzzed-game PUBLIC common engine-libraries)
target_compile_options(fuzzed-game PUBLIC ${FUZZ_COMPILE_OPTIONS})
target_link_options(fuzzed-game PUBLIC ${FUZZ_LINK_OPTIONS})

function(add_game_fuzzer name part)
    add_executable(${name} EXCLUDE_FROM_ALL tools/fuzz/FuzzGame.cpp)
    target_compile_definitions(${name} PRIVATE FUZZED_PART=${part})
    target_include_directories(${name} PRIVATE .)
    target_link_libraries(${name} PRIVATE fuzzed-game)
    add_dependencies(fuzzers ${name})
endfunction()

add_game_fuzzer(fuzz-picture Picture)
add_game_fuzzer(fuzz-video Video)
add_game_fuzzer(fuzz-deployment DeploymentFile)
add_game_fuzzer(fuzz-settings-profile Settings)
add_game_fuzzer(fuzz-customization Customization)
add_game_fuzzer(fuzz-region Region)
add_game_fuzzer(fuzz-loaded-save LoadedSave)
add_game_fuzzer(fuzz-save-repairs SaveRepairs)
