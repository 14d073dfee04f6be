# JUCE's modules, compiled once for all products, tests and tools.

# A JUCE that writes each VST3 bundle's manifest after the link (JUCE 8 does) hands the bundle's path to the shell there
# unquoted. From a folder whose path holds one of these characters, the build would end in a shell's error, or run
# another command, after it has compiled everything.
set(shellCharacters "['$`&;()*?<>|]")

if(TSQ_BUNDLES AND EXISTS "${JUCE_SOURCE_DIR}/modules/juce_audio_plugin_client/VST3/juce_VST3ManifestHelper.cpp"
   AND CMAKE_BINARY_DIR MATCHES "${shellCharacters}")
    message(FATAL_ERROR "The build folder ${CMAKE_BINARY_DIR} has in its path one of ' $ ` & ; ( ) * ? < > |, which "
                        "this JUCE hands to the shell unquoted as it makes a VST3 bundle. Move the tree to a folder "
                        "whose path has none, or configure with -DTSQ_BUNDLES=OFF.")
endif()

if(JUCE_SOURCE_DIR)
    add_subdirectory(${JUCE_SOURCE_DIR} juce EXCLUDE_FROM_ALL)
else()
    find_package(JUCE CONFIG REQUIRED)
endif()

# A plug-in's shared code links the plug-in client. On JUCE 8 the client passes on the sources of every module beneath
# it, which would compile JUCE again into each bundle, and with other definitions. Cut that tie: each format's wrapper
# still compiles in the bundle, and all the rest of JUCE comes from juce_modules.
get_target_property(pluginClient juce::juce_audio_plugin_client ALIASED_TARGET)
if(NOT pluginClient)
    set(pluginClient juce::juce_audio_plugin_client)
endif()
set_property(TARGET ${pluginClient} PROPERTY INTERFACE_LINK_LIBRARIES "")

add_library(juce_modules STATIC)
target_link_libraries(juce_modules PRIVATE juce::juce_audio_utils juce::juce_dsp)

target_compile_definitions(juce_modules
    PUBLIC
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_MODAL_LOOPS_PERMITTED=$<BOOL:${TSQ_TESTS}> # The tests run the message loop for a while.
        JUCE_PLUGINHOST_VST3=$<AND:$<BOOL:${TSQ_TESTS}>,$<BOOL:${TSQ_BUNDLES}>> # They load the bundles, too.
    INTERFACE
        $<TARGET_PROPERTY:juce_modules,COMPILE_DEFINITIONS>)

target_include_directories(juce_modules SYSTEM INTERFACE $<TARGET_PROPERTY:juce_modules,INCLUDE_DIRECTORIES>)
target_compile_options(juce_modules PRIVATE -w)

if(NOT JUCE_SOURCE_DIR AND onLinux)
    # Debian strips JUCE's own copies of these.
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(codecs REQUIRED IMPORTED_TARGET libpng libjpeg flac vorbis vorbisenc vorbisfile ogg zlib)
    target_link_libraries(juce_modules PRIVATE PkgConfig::codecs)
endif()

if(TSQ_SANITIZE MATCHES "undefined")
    # JUCE's FLAC reader shifts negative samples, and its own copy of the decoder reads reserved codes into enums
    # before it rejects them.
    target_compile_options(juce_modules PRIVATE -fno-sanitize=shift-base,enum)
endif()
