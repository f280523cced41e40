#pragma once

namespace korvande {

class KorvandeApplication;

// The test run of the configuration's test mode: the example sizing file read from the data
// directory, calculated, and the "Calibration Info" screen opened (or the screen before it that
// the sizing allows).
class ZavoTestScript {
public:
    explicit ZavoTestScript(KorvandeApplication& application)
        : application_(application)
    {
    }

    void run();

    KorvandeApplication& application() const { return application_; }

private:
    KorvandeApplication& application_;
};

}  // namespace korvande
