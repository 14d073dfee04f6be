# tsq_find_sources(<variable> [<folder>])
#
# Lists the .cpp files in and below the calling folder, or a folder within it, and configures again when one comes or
# goes. A glob would take [ ] * and ? in the names of the folders above for a pattern: here they stand for themselves.
function(tsq_find_sources variable)
    cmake_path(APPEND CMAKE_CURRENT_SOURCE_DIR ${ARGN} OUTPUT_VARIABLE folder)
    string(REGEX REPLACE "([][*?])" "[\\1]" folder "${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tsq_add_product(NAME <product name> PROCESSOR <class> CODE <four characters> CATEGORY <VST3 category>
#                 [AU_PREFIX <what stands before "Factory" in the Audio Unit's entry point>])
#
# Declares the product of the calling folder, say plugins/eq:
#   eq              a static library of all the folder's code, which the tests link too
#   eq_plugin_VST3, eq_plugin_Standalone and, on macOS, eq_plugin_AU
function(tsq_add_product)
    cmake_parse_arguments(PARSE_ARGV 0 product "" "NAME;PROCESSOR;CODE;CATEGORY;AU_PREFIX" "")
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)

    tsq_find_sources(sources)
    add_library(${folder} STATIC ${sources})
    target_link_libraries(${folder} PUBLIC tsq_shared PRIVATE tsq_options)
    target_precompile_headers(${folder} REUSE_FROM tsq_shared)

    if(NOT TSQ_BUNDLES)
        return()
    endif()

    if(NOT product_AU_PREFIX)
        set(product_AU_PREFIX ${product_NAME}AU)
    endif()

    # Hosts find a plug-in again by these codes: they never change.
    juce_add_plugin(${folder}_plugin
        PRODUCT_NAME ${product_NAME}
        COMPANY_NAME Vornell
        BUNDLE_ID com.vornell.${product_NAME}
        PLUGIN_MANUFACTURER_CODE Vrnl
        PLUGIN_CODE ${product_CODE}
        FORMATS AU VST3 Standalone
        AU_MAIN_TYPE kAudioUnitType_Effect
        AU_EXPORT_PREFIX ${product_AU_PREFIX}
        VST3_CATEGORIES Fx ${product_CATEGORY}
        MICROPHONE_PERMISSION_ENABLED TRUE)

    configure_file(${PROJECT_SOURCE_DIR}/cmake/PluginEntry.cpp.in PluginEntry.cpp @ONLY)
    target_sources(${folder}_plugin PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/PluginEntry.cpp)
    target_link_libraries(${folder}_plugin PRIVATE ${folder})

    # A bundle exports its format's entry points alone: what the archives linked into it define, a library's code as
    # ours, stays inside, so that no other module in the host is handed it or hands it its own.
    target_link_options(${folder}_plugin INTERFACE $<$<NOT:$<PLATFORM_ID:Darwin>>:LINKER:--exclude-libs,ALL>)
endfunction()
