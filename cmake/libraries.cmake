# Every third-party library, each as an imported target. scripts/packages.txt names the packages they come from.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
foreach(library IN ITEMS sdl2 SDL2_mixer glesv2 freetype2 harfbuzz libunibreak pugixml sqlite3 libcurl cpp-httplib
                         libzip libwebp libpng librsvg-2.0 cairo imgui stb)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
