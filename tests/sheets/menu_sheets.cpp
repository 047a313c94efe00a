// Contact sheets of every menu and page of the settings, reached with the buttons. Not a test: run
// it by hand and look at what it writes into contact_sheets/.
#include "tests/sheets/tiled_sheet.h"
#include "tests/system/settings/settings_fixture.h"

#include <iostream>

namespace {

constexpr sim::Box kMenuArea{70, 40, 360, 320};

class MenuSheets : public SettingsTest {
protected:
    MenuSheets() { vehicle.respond(true); }

    // Every page of the menu on show and of those below it; ends on its first row.
    void walk(const std::wstring& path) {
        const Texts firstPage = rows();
        Texts shown;
        do {
            if (rows() != shown) {
                shown = rows();
                add(path);
            }
            if (leadsOn()) {
                visit(path + L"/" + selectedText());
            }
            pressLeftPad(Button::Down);
        } while (!HasFailure() && (selectedRow() != 1 || rows() != firstPage));
    }

    void add(const std::wstring& path) {
        ++mNumber;
        std::wcout << mNumber << L" " << path << L"\n";
        mSheet.add(mNumber);
    }

    // Captures the page half way through a hold, and once it has been let go.
    void holdOk() {
        vehicle.set(sim::buttonSignal(sim::Pad::Lh, Button::Ok), 1);
        wait(1s);
        add(L"  held");
        vehicle.set(sim::buttonSignal(sim::Pad::Lh, Button::Ok), 0);
        wait(kSettlingTime);
    }

    TiledSheet mSheet{testing::UnitTest::GetInstance()->current_test_info()->name(), kMenuArea, 5,
                      4};

private:
    void visit(const std::wstring& path) {
        const u32 language = vehicle.value(Signal::u8StgLanguageStatus);
        const std::wstring row = selectedText();
        pressLeftPad(Button::Right);
        if (isListShown()) {
            walk(path);
        } else {
            add(path);
        }
        pressLeftPad(Button::Left);
        set(Signal::u8StgLanguageStatus, language);
        moveTo(row);
    }

    int mNumber = 0;
};

TEST_F(MenuSheets, All) {
    start();
    pressLeftPad(Button::Left);
    add(L"main menu");
    open({L"Driver assist"});
    walk(L"Driver assist");
    pressLeftPad(Button::Left);
    open({L"Settings"});
    walk(L"Settings");

    open({L"Display"});
    for (u32 bundle = 1; bundle <= 8; ++bundle) {
        set(Signal::u8StgLanguageBundleConfig, bundle);
        open({L"Language"});
        walk(L"Bundle " + std::to_wstring(bundle));
        pressLeftPad(Button::Left);
        set(Signal::u8StgLanguageStatus, 0);
    }
    set({{Signal::u8ICPlantConfigUnits, 0}, {Signal::u8StgLanguageBundleConfig, 9}});
    walk(L"Display, other units");
    pressLeftPad(Button::Left);
    open({L"Restricted key"});
    for (const u32 unit : {0, 2}) {
        for (const u32 market : {1, 2, 4}) {
            set({{Signal::u8StgDisplayUnitDistanceStatus, unit},
                 {Signal::u8StgNovixSpeedMarketStatus, market}});
            for (const wchar_t* menu : {L"Max speed", L"Speed warning"}) {
                open({menu});
                walk(menu);
                pressLeftPad(Button::Left);
            }
        }
    }
}

// The pages on which holding Ok makes the vehicle do something, in each of their steps.
class ActionSheets : public MenuSheets {
protected:
    ActionSheets() {
        set({{Signal::u8StgTPMSTireMonitorStandaloneOnDemandConfig, 1},
             {Signal::u8StgTPMSStandaloneResetConfig, 1},
             {Signal::u8StgOilLifePercent, 12},
             {Signal::u8InfoNumberOfNovixs, 2},
             {Signal::u8StgVOPSConfigPEPS, 1}});
    }

    // The tyre monitor's page takes no retry until it has asked its question again.
    void steps(const Texts& path, platform::Duration retryAfter = 500ms) {
        startAt(path);
        add(path.back());
        holdOk();
        add(L"  let go");
        wait(retryAfter);
        pressLeftPad(Button::Ok, kFullHold);
        add(L"  done");
        for (int second = 0; second < 6; ++second) {
            wait(1s);
            add(L"  later");
        }
    }
};

TEST_F(ActionSheets, Calibration) {
    steps({L"Driver assist", L"Tyre monitor", L"Calibrate"}, 2500ms);
}

TEST_F(ActionSheets, CalibrationFails) {
    vehicle.respond(false);
    startAt({L"Driver assist", L"Tyre monitor", L"Calibrate"});
    pressLeftPad(Button::Ok, kFullHold);
    set(Signal::u8StgTpmsResetStatus, 1);
    add(L"failed");
}

TEST_F(ActionSheets, OilLife) { steps({L"Settings", L"Vehicle", L"Oil life"}); }

TEST_F(ActionSheets, OilLifeUnknown) {
    set(Signal::u8StgOilLifePercentStatus, 1);
    startAt({L"Settings", L"Vehicle", L"Oil life"});
    add(L"unknown");
    set(Signal::u8StgOilLifePercentStatus, 2);
    add(L"unknown");
}

// Pages whose retry waits until the question is back, held to the end at once.
TEST_F(ActionSheets, HeldAtOnce) {
    startAt({L"Settings", L"Vehicle", L"Oil life"});
    pressLeftPad(Button::Ok, kFullHold);
    add(L"oil life");
    vehicle.respond(false);
    wait(3s);
    open({L"Neutral tow"});
    pressLeftPad(Button::Ok, kFullHold);
    wait(1s);
    add(L"neutral tow");
}

TEST_F(ActionSheets, ClearKeys) { steps({L"Settings", L"Restricted key", L"Clear all keys"}); }

TEST_F(ActionSheets, RestrictAKeyInTheSlot) {
    set(Signal::u8StgPESlotStateIn, 1);
    steps({L"Settings", L"Restricted key", L"Restrict a key"});
}

TEST_F(ActionSheets, RestrictAKeyAlreadyRestricted) {
    set(Signal::u8StgPESlotStateIn, 2);
    steps({L"Settings", L"Restricted key", L"Restrict a key"});
}

TEST_F(ActionSheets, RestrictAKeyNotInTheSlot) {
    set(Signal::u8StgPESlotStateIn, 0);
    steps({L"Settings", L"Restricted key", L"Restrict a key"});
}

TEST_F(ActionSheets, NeutralTowRefused) {
    vehicle.respond(false);
    steps({L"Settings", L"Vehicle", L"Neutral tow"});
}

} // namespace
