# tsq_write_ccache_launcher(<file> <ccache> <source folder>)
#
# Writes a script that compiles through ccache. A launcher that is one word reaches the nested configures that JUCE runs
# for its own tools too, which pass it on as a single argument.
function(tsq_write_ccache_launcher file ccache sourceFolder)
    # ccache reads $NAME and ${NAME} in its settings as environment variables, and has no escape for a dollar sign:
    # each one in the folder's name goes as a variable that holds one.
    string(REPLACE "$" "\${TSQ_DOLLAR}" sourceFolder "${sourceFolder}")

    # Inside single quotes the shell takes every character as it stands, but for the quote itself, which has to close
    # the quotes, stand escaped and open them again.
    foreach(value ccache sourceFolder)
        string(REPLACE "'" "'\\''" quoted "${${value}}")
        set(${value} "'${quoted}'")
    endforeach()

    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ccache-launcher.in ${file} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)
endfunction()
