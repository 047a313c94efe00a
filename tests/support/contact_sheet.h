// Contact sheets, to look at every state that the whole-process tests reach. With
// HMI_CONTACT_SHEETS naming a folder, a test keeps each distinct picture that the panel settles on,
// and at its end tiles them, in order and at full size, into FOLDER/<suite>.<test>-<n>.png, with a
// grey gap around each, so that an empty frame shows too. HMI_CONTACT_AREA picks the part of the
// panel: "left" (menus, warnings, test pages), "tray" (infotainment), "assist" (driver assist) or
// the whole panel, which is the default. With HMI_CONTACT_JOINED set, each test adds its pictures
// to FOLDER/joined-<n>.png after those of the tests before it; run the tests one at a time then:
//
//     HMI_CONTACT_SHEETS=$PWD/sheets HMI_CONTACT_AREA=tray ctest --preset release -R Phone
//
// HMI_CONTACT_LANGUAGE gives the vehicle's language setting a value to start with, so that the same
// tests show their pages in another language; their checks of English wording then fail, and the
// sheets are still written. Without HMI_CONTACT_SHEETS none of this happens. Main thread of a test.
#pragma once

#include "sim/board/display/geometry.h"
#include "sim/board/display/picture.h"

#include <optional>
#include <string>
#include <vector>

class ContactSheet {
public:
    ContactSheet();

    // The language setting to start with, if one was asked for.
    std::optional<u32> language() const { return mLanguage; }

    void record();
    void write(const std::string& name) const;

private:
    sim::Box slot(int index) const;
    sim::Picture blankSheet() const;
    std::vector<const sim::Picture*> unseen() const;

    std::string mFolder;
    sim::Box mArea{};
    int mColumns = 1;
    std::vector<sim::Picture> mPictures;
    std::optional<u32> mLanguage;
    bool mJoined = false;
};
