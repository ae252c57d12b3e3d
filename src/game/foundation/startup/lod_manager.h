#pragma once

namespace lanternook {

enum class QualityType { VeryLow, Low, Medium, High };

/// Scores the device by its processor and memory, once, when it is made.
class LODManager {
public:
    LODManager();

    /// 0 until the manager has been made.
    static int LodScore();
    static QualityType GetQualityType();

    /// Notes the frame rate to aim for.
    void Initialize();
    int GetTargetFrameRate() const { return _targetFrameRate; }

    bool IsLowDevice = false;

private:
    int _targetFrameRate = 60;
};

} // namespace lanternook
