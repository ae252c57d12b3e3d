#pragma once

// Small packages, sound and otherwise, made in memory.

#include <map>
#include <string>

namespace lanternook {

using PackageFiles = std::map<std::string, std::string>;

std::string Zip(const PackageFiles& files);
/// A real picture of one colour.
std::string Webp(int width, int height);
/// Only the header of a picture, which may claim any size.
std::string WebpClaiming(int width, int height);
/// The header of a lossless picture, followed by bytes that are no picture's data.
std::string WebpOfJunk(int width, int height);

/// A picture of 4 x 6 units with two cats, a moving part and an obstacle.
PackageFiles LevelFiles(const std::string& name);
/// A cat whose English texts are "<name> header", "<name> info" and "<name> objective". It also speaks German.
PackageFiles SectionFiles(const std::string& name);
/// Whichever of the two the name calls for.
std::string SoundPackage(const std::string& name);

} // namespace lanternook
