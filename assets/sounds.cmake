# Music and sound effects, synthesised at build time from the text scores in
# assets/sounds/ by tools/bake_sounds.cpp (the score format is described at
# the top of that file). Each "<name>.score" makes the embedded file <name>;
# "*.inc" files hold instruments and patterns that scores share.
find_package(Threads REQUIRED)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)

add_executable(bake_sounds ${CMAKE_SOURCE_DIR}/tools/bake_sounds.cpp)
# The baker is a build tool: always optimised, never instrumented, so that a
# sanitizer build bakes as fast as a normal one.
target_compile_options(bake_sounds PRIVATE ${VELMARAN_WARNINGS} -O2 -fno-sanitize=all)
target_link_options(bake_sounds PRIVATE -fno-sanitize=all)
target_link_libraries(bake_sounds PRIVATE PkgConfig::VORBISENC Threads::Threads)

file(GLOB SOUND_SCORES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.score)
file(GLOB SOUND_INCLUDES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.inc)
set(SOUND_OUTPUTS "")
foreach(score ${SOUND_SCORES})
  get_filename_component(name ${score} NAME)
  string(REGEX REPLACE "\\.score$" "" name ${name})
  list(APPEND SOUND_OUTPUTS ${VELMARAN_BAKED_DIR}/${name})
endforeach()

add_custom_command(OUTPUT ${SOUND_OUTPUTS}
                   COMMAND bake_sounds ${VELMARAN_BAKED_DIR} ${SOUND_SCORES}
                   DEPENDS bake_sounds ${SOUND_SCORES} ${SOUND_INCLUDES}
                   COMMENT "Baking music and sound effects")
add_custom_target(velmaran_bake_sounds DEPENDS ${SOUND_OUTPUTS})
list(APPEND VELMARAN_BAKE_TARGETS velmaran_bake_sounds)
list(APPEND VELMARAN_EMBEDDED_FILES ${SOUND_OUTPUTS})

# Review aid: duration, peak and RMS of every baked sound, read back from the
# files themselves (cmake --build <dir> --target sound_listing).
add_custom_target(sound_listing
                  COMMAND bake_sounds --listing ${SOUND_OUTPUTS}
                  DEPENDS ${SOUND_OUTPUTS}
                  VERBATIM)
