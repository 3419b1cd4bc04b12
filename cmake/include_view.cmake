# Gives a target an include folder that shows only the source folders it may use, so that an
# include of any other folder ("ui/..." from the core, say) fails to compile. Headers are named
# from the top of the tree ("game/game.h"); the view holds a link per allowed folder.
function(zuk_include_only target)
    set(view ${PROJECT_BINARY_DIR}/include-views/${target})
    file(MAKE_DIRECTORY ${view})
    foreach(folder IN LISTS ARGN)
        if(NOT EXISTS ${view}/${folder})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${view})
endfunction()
