# build/content is everything the game loads. Both presets share it: the release build bakes it, and any other build
# asks the release build to. Screens, texts and data need no baking and are linked, so an edit shows at the next start.

set(LANTERNOOK_CONTENT_DIR ${PROJECT_SOURCE_DIR}/build/content)
set(LANTERNOOK_PACKAGES_FROM "" CACHE PATH "Borrow the level and section packages of another checkout's build/content")

file(MAKE_DIRECTORY ${LANTERNOOK_CONTENT_DIR}/fonts)
foreach(entry IN ITEMS screens text data remote_config.json settings.json)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/${entry} ${LANTERNOOK_CONTENT_DIR}/${entry} SYMBOLIC)
endforeach()

foreach(font IN ITEMS Comfortaa-Bold.ttf MTLmr3m.ttf wqy-microhei.ttc NanumSquareRoundB.ttf)
  find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts /usr/share/fonts/truetype
            PATH_SUFFIXES comfortaa motoya-l-maruberi wqy nanum)
  file(CREATE_LINK ${FONT_${font}} ${LANTERNOOK_CONTENT_DIR}/fonts/${font} SYMBOLIC)
endforeach()

set(steps sprites sounds)
if(LANTERNOOK_PACKAGES_FROM)
  foreach(entry IN ITEMS shipped served)
    file(CREATE_LINK ${LANTERNOOK_PACKAGES_FROM}/${entry} ${LANTERNOOK_CONTENT_DIR}/${entry} SYMBOLIC)
  endforeach()
else()
  list(APPEND steps packages)
endif()

if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_custom_target(content ALL USES_TERMINAL
    COMMAND lanternook-bake --from ${PROJECT_SOURCE_DIR}/content --to ${LANTERNOOK_CONTENT_DIR} ${steps})
else()
  add_custom_command(OUTPUT ${PROJECT_SOURCE_DIR}/build/release/build.ninja WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} --preset release -DLANTERNOOK_PACKAGES_FROM=${LANTERNOOK_PACKAGES_FROM})
  add_custom_target(content ALL USES_TERMINAL WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${PROJECT_SOURCE_DIR}/build/release/build.ninja
    COMMAND ${CMAKE_COMMAND} --build --preset release --target content)
endif()
