// The signals of the cluster's face: power, buttons, telltales, gauges and the vehicle's
// configuration. The frame handlers write them and the charts read them, all in the logic task.
#pragma once

#include "display/hmi_view/cluster/gauges.h"
#include "platform/types.h"

enum class IgnitionPosition : u8 { Off = 0, Accessory = 1, Run = 2, Start = 3 };

// Power
inline u8 u8IgnPosition = 0; // an IgnitionPosition
inline u8 u8AbnormalVoltage = 0;

inline IgnitionPosition ignitionPosition() { return IgnitionPosition{u8IgnPosition}; }
inline bool isIgnitionOn() { return ignitionPosition() >= IgnitionPosition::Run; }

// The vehicle's welcome and farewell sequence
inline u8 u8WelcomeDataState = 0; // a WelcomeState

// Display self test; the system chart clears the request when the test is over
inline u8 u8SelfTestStatus = 0;

// Left-hand steering-wheel buttons, 1 while pressed
inline u8 u8LHButtonUp = 0;
inline u8 u8LHButtonDown = 0;
inline u8 u8LHButtonLeft = 0;
inline u8 u8LHButtonRight = 0;
inline u8 u8LHButtonOk = 0;

// Right-hand steering-wheel buttons
inline u8 u8RHButtonUp = 0;
inline u8 u8RHButtonDown = 0;
inline u8 u8RHButtonLeft = 0;
inline u8 u8RHButtonRight = 0;
inline u8 u8RHButtonOk = 0;

// Telltales that may flash
inline u8 u8ABSTelltale = 0;
inline u8 u8AirbagTelltale = 0;
inline u8 u8LeftTurnTelltale = 0;
inline u8 u8MILTelltale = 0;
inline u8 u8RightTurnTelltale = 0;
inline u8 u8SeatbeltTelltale = 0;
inline u8 u8StabilityCtrlTelltale = 0;
inline u8 u8StabilityCtrlOffTelltale = 0;
inline u8 u8TPMSTelltale = 0;
inline u8 u8eParkBrakeTelltale = 0;
inline u8 u8StopStartTelltale = 0;

// Telltales that change slowly
inline u8 u8BrakeTelltale = 0;
inline u8 u8FrontFogTelltale = 0;
inline u8 u8HighBeamTelltale = 0;
inline u8 u8SidemarkerTelltale = 0;
inline u8 u8RearFogTelltale = 0;
inline u8 u8WaitToStartTelltale = 0;
inline u8 u8LowBeamMalfTelltale = 0;
inline u8 u8AutoHighBeamRTT = 0;
inline u8 u8GCCOverspeedRTT = 0;
inline u8 u8TowHaulTelltale = 0;

// Gear indicator: the letters P, R, N, D and S, the digit, and whether any of it is shown
inline u8 u8Gear1Status = 0;
inline u8 u8Gear2Status = 0;
inline u8 u8Gear3Status = 0;
inline u8 u8Gear4Status = 0;
inline u8 u8Gear5Status = 0;
inline u8 u8Gear6Status = 0;
inline u8 u8GearAllStatus = 0;

// Gauges
inline u16 u16SpeedGauge = 0;
inline u16 u16TachGauge = 0;
inline u8 u8PointerRetraction = 0;
inline tGaugeValue sFuelLevel{};
inline tGaugeValue sEngineTemp{};

// Outside air temperature
inline u8 u8oat_value = 0; // degrees plus 40
inline u8 u8oat_units = 0;
inline u8 u8oat_status = 0;

// Compass
inline u8 u8compass_value = 0;
inline u8 u8compass_status = 0;

// Vehicle configuration; a feature is present when its flag is set
inline u8 u8ICPlantConfigured = 0; // set while the plant configuration is MISSING
inline u8 u8EngineTypeConfig = 0;
inline u8 u8VehicleTypeConfig = 0;
inline u8 u8WelcomeConfig = 0;
inline u8 u8ICPlantConfigUnits = 0;
inline u8 u8FuelHistoryConfig = 0;
inline u8 u8AverageSpeedConfig = 0;
inline u8 u8FuelIFEConfig = 0;
inline u8 u8FuelIFENumericConfig = 0;
inline u8 u8TransTypeConfig = 0;
inline u8 u8ElectronicBrakeECEConfig = 0;
inline u8 u8AutoStartStopConfig = 0;
inline u8 u8RegionConfig = 0;

inline bool isAmericanRegion() { return u8RegionConfig != 0; }

// Whether the main menu has a fuel economy item, and what the system chart was last told about it
inline u8 u8FuelEconomyMenuConfig = 0;
inline u8 u8LastFuelEconomyMenuConfig = 0;

// The auxiliary display
inline u32 u32MiniSpiOdo = 0;
inline u8 u8MiniSpiOdoStatus = 0;
inline u8 u8MiniSpiOdoUnits = 0;
inline u8 u8MiniSpiScreen = 0;
