# The display font: Open Sans Condensed Bold (Apache-2.0, Debian package
# fonts-open-sans), embedded under the name the game opens it by. At 18 px it
# sets ordinary game text at about 7 px a character (6.9 to 7.1 measured on
# the message-box texts), which is what the centred messages are laid out for.
set(VELMARAN_FONT_SOURCE /usr/share/fonts/truetype/open-sans/OpenSans-CondBold.ttf
    CACHE FILEPATH "TrueType file embedded as the display font")
if(NOT EXISTS ${VELMARAN_FONT_SOURCE})
  message(FATAL_ERROR "Display font ${VELMARAN_FONT_SOURCE} not found: run tools/setup-debian.sh (package fonts-open-sans)")
endif()

set(VELMARAN_FONT_OUT ${VELMARAN_BAKED_DIR}/plakard_.TTF)
add_custom_command(OUTPUT ${VELMARAN_FONT_OUT}
                   COMMAND ${CMAKE_COMMAND} -E copy ${VELMARAN_FONT_SOURCE} ${VELMARAN_FONT_OUT}
                   DEPENDS ${VELMARAN_FONT_SOURCE}
                   COMMENT "Embedding the display font")
add_custom_target(velmaran_bake_font DEPENDS ${VELMARAN_FONT_OUT})
list(APPEND VELMARAN_BAKE_TARGETS velmaran_bake_font)
list(APPEND VELMARAN_EMBEDDED_FILES ${VELMARAN_FONT_OUT})
