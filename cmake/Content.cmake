# Generated content: models, sounds and sprite atlases come from the recipes in tools/ at build time, into
# build/<preset>/content/, beside the hand-written content/ tree; what the game downloads (content/remote/ and the
# remote pictures) goes to build/<preset>/remote/, which the game server hosts. Each recipe runs again when its sources change.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(KELVO_CONTENT_OUT "${CMAKE_BINARY_DIR}/content")
set(KELVO_CONTENT_STAMPS "")

# kelvo_recipe(<name> <script> INPUTS <globs...> ARGS <command...> [AFTER <recipes...>])
function(kelvo_recipe name script)
    cmake_parse_arguments(ARG "" "" "INPUTS;ARGS;AFTER" ${ARGN})
    if(NOT EXISTS "${CMAKE_SOURCE_DIR}/${script}")
        return()
    endif()
    set(inputs "")
    foreach(pattern IN LISTS ARG_INPUTS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${pattern}")
        list(APPEND inputs ${found})
    endforeach()
    foreach(before IN LISTS ARG_AFTER)
        list(APPEND inputs "${CMAKE_BINARY_DIR}/stamps/${before}.stamp")
    endforeach()
    set(stamp "${CMAKE_BINARY_DIR}/stamps/${name}.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${ARG_ARGS}
        COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
        DEPENDS ${inputs}
        WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
        COMMENT "Making ${name}"
        VERBATIM)
    set(KELVO_CONTENT_STAMPS ${KELVO_CONTENT_STAMPS} "${stamp}" PARENT_SCOPE)
endfunction()

kelvo_recipe(models tools/art/make_models.py INPUTS "tools/art/*.py" "tools/roster/roster.py" "content/scenes/test/street.xml"
    ARGS ${Python3_EXECUTABLE} tools/art/make_models.py --out "${KELVO_CONTENT_OUT}")
kelvo_recipe(sounds tools/sound/make_sounds.py INPUTS "tools/sound/*.py"
    ARGS ${Python3_EXECUTABLE} tools/sound/make_sounds.py --out "${KELVO_CONTENT_OUT}")
kelvo_recipe(icons tools/sprites/install-icons.sh INPUTS "tools/sprites/install-icons.sh"
    ARGS bash tools/sprites/install-icons.sh "${CMAKE_BINARY_DIR}/icons")
kelvo_recipe(sprites tools/sprites/make_atlases.py INPUTS "tools/sprites/*.py" "content/sprites/*" AFTER icons
    ARGS ${Python3_EXECUTABLE} tools/sprites/make_atlases.py --icons "${CMAKE_BINARY_DIR}/icons" --out "${KELVO_CONTENT_OUT}")
kelvo_recipe(textures tools/sprites/make_textures.py INPUTS "tools/sprites/*.py" "content/textures/*" AFTER icons
    ARGS ${Python3_EXECUTABLE} tools/sprites/make_textures.py --icons "${CMAKE_BINARY_DIR}/icons" --out "${KELVO_CONTENT_OUT}"
         --remote-out "${CMAKE_BINARY_DIR}/remote")
kelvo_recipe(remote_content tools/remote/make_remote_content.py INPUTS "tools/remote/*.py" "content/remote/*"
    ARGS ${Python3_EXECUTABLE} tools/remote/make_remote_content.py --out "${KELVO_CONTENT_OUT}"
         --remote-out "${CMAKE_BINARY_DIR}/remote")
kelvo_recipe(route_curves tools/paths/make_route_curves.py INPUTS "tools/paths/*.py" "content/scenes/*.xml"
    ARGS ${Python3_EXECUTABLE} tools/paths/make_route_curves.py --out "${KELVO_CONTENT_OUT}")
kelvo_recipe(roster_pictures tools/roster/make_pictures.py INPUTS "tools/roster/*.py" "content/sprites/roster.xml"
    AFTER models icons
    ARGS ${Python3_EXECUTABLE} tools/roster/make_pictures.py --out "${KELVO_CONTENT_OUT}"
         --icons "${CMAKE_BINARY_DIR}/icons" --jobs 3)
if(KELVO_CONTENT_STAMPS)
    add_custom_target(content ALL DEPENDS ${KELVO_CONTENT_STAMPS})
else()
    add_custom_target(content ALL)
endif()
