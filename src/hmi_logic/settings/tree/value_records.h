// One record for each setting: where its value is read and which command changes it, and then, if
// it has them, its fallback and what locks it.
#pragma once

#include "hmi_logic/settings/tree/restricted_key_speeds.h"

namespace settings {

// clang-format off
// Display
inline constexpr tStgValueRecord stTemperatureUnit     {reported<u8StgDisplayUnitTempStatus>, Signal::StgDispUnitTempCmd};
inline constexpr tStgValueRecord stTpmsUnits           {reported<u8StgTPMSUnitsStatus>, Signal::StgTpmsUnitsCmd};
inline constexpr tStgValueRecord stDistanceUnit        {reported<u8StgDisplayUnitDistanceStatus>, Signal::StgDisplayUnitDistanceCmd};
inline constexpr tStgValueRecord stSecondScale         {reported<u8StgSecondScaleStatus>, Signal::StgSecondScaleCmd};
inline constexpr tStgValueRecord stLanguage            {reported<u8StgLanguageStatus>, Signal::StgLanguageCmd};

// Driver assist
inline constexpr tStgValueRecord stGripfast            {reported<u8StgGripfastStatus>, Signal::StgGripFastCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stAdaptiveSteeringInD {reported<u8StgAdaptiveSteeringInDStatus>, Signal::StgAdaptiveSteeringInDCmd, Fallback{2, 2}};
inline constexpr tStgValueRecord stAdaptiveSteeringInS {reported<u8StgAdaptiveSteeringInSStatus>, Signal::StgAdaptiveSteeringInSCmd, Fallback{2, 2}};
inline constexpr tStgValueRecord stTrailerSway         {reported<u8StgTrailerSwayStatus>, Signal::StgTrailerSwayCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stBsm                 {reported<u8StgBSMStatus>, Signal::StgBsmCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stCitySafety          {reported<u8StgCitySafetyStatus>, Signal::StgCitySafetyCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stFcwSensitivity      {reported<u8StgFCWSensitivityStatus>, Signal::StgFcwSensitivityCmd, Fallback{3, 1},
                                                        isSet<u8StgFCWSensitivityModifyStatus>};
inline constexpr tStgValueRecord stFcwDistanceAlert    {reported<u8StgFCWFrontDistAlertStatus>, Signal::StgFcwFrontDistAlertCmd, Fallback{2, 1},
                                                        isSet<u8StgFCWFrontDistAlertModifyStatus>};
inline constexpr tStgValueRecord stFcwActiveBraking    {reported<u8StgFCWActiveBrakingStatus>, Signal::StgFcwActiveBrakingCmd, Fallback{2, 1},
                                                        isSet<u8StgFCWActiveBrakingModifyStatus>};
inline constexpr tStgValueRecord stCta                 {reported<u8StgCTAStatus>, Signal::StgCtaCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stAcc                 {reported<u8StgACCStatus>, Signal::StgAccCmd, Fallback{2, 0},
                                                        isSet<u8StgACCModifyStatus>};
inline constexpr tStgValueRecord stDAS                 {reported<u8StgDASStatus>, Signal::StgDasCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stLaneAssistMode      {reported<u8StgLAModeStatus>, Signal::StgLaModeCmd, Fallback{3, 0}};
inline constexpr tStgValueRecord stLaneAssistIntensity {reported<u8StgLAIntensityStatus>, Signal::StgLaIntensityCmd, Fallback{3, 1}};
inline constexpr tStgValueRecord stFrontParkAid        {reported<u8StgFrontParkAidStatus>, Signal::StgFrontParkAidCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stRearParkAid         {reported<u8StgRearParkAidStatus>, Signal::StgRearParkAidCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stHillStartAssist     {reported<u8StgHillStartAssistStatus>, Signal::StgHillStartAssistCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stTsr                 {reported<u8StgTSRStatus>, Signal::StgTsrCmd, Fallback{2, 0},
                                                        isLimiterUsingSigns};
inline constexpr tStgValueRecord stTsrChime            {reported<u8StgTSROverspeedChimeStatus>, Signal::StgTsrOverspeedChimeCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stTsrWarning          {reported<u8StgTSROverspeedWarningStatus>, Signal::StgTsrOverspeedWarningCmd, Fallback{2, 0},
                                                        stg_IsTsrWarningLocked};
inline constexpr tStgValueRecord stIsaSetup            {reported<u8StgISASetupStatus>, Signal::StgIsaSetupCmd, Fallback{2, 1}};

// Vehicle
inline constexpr tStgValueRecord stAlarmGuard          {reported<u8StgPerimeterAlarmGuardStatus>, Signal::StgPerimeterAlarmGuardCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stAlarmReminder       {reported<u8StgPerimeterAlarmGuardReminderStatus>, Signal::StgPerimeterAlarmGuardReminderCmd};
inline constexpr tStgValueRecord stHandlingInD         {reported<u8StgHandlingInDStatus>, Signal::StgHandlingInDCmd, Fallback{3, 1},
                                                        isSet<u8StgCCDModifyStatus>};
inline constexpr tStgValueRecord stHandlingInS         {reported<u8StgHandlingInSStatus>, Signal::StgHandlingInSCmd, Fallback{2, 1},
                                                        isSet<u8StgCCDModifyStatus>};
inline constexpr tStgValueRecord stPerformanceInS      {reported<u8StgPerformanceInSStatus>, Signal::StgPerformanceInSCmd, Fallback{2, 1},
                                                        isSet<u8StgCCDModifyStatus>};
inline constexpr tStgValueRecord stDteSensitivity      {reported<u8StgDteSensitivityStatus>, Signal::StgDteSensitivityCmd};
inline constexpr tStgValueRecord stParkSlotChime       {reported<u8StgParkSlotChimeStatus>, Signal::StgParkSlotChimeCmd};
inline constexpr tStgValueRecord stInfoChime           {reported<u8StgInfoChimeStatus>, Signal::StgInfoChimeCmd};
inline constexpr tStgValueRecord stEasyEntryExit       {reported<u8StgEasyEntryExitStatus>, Signal::StgEasyEntryExitCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stAeis                {reported<u8StgAEISStatus>, Signal::StgAeisCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stAhl                 {reported<u8StgAHLStatus>, Signal::StgAhlCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stAhlTraffic          {reported<u8StgAHLTrafficStatus>, Signal::StgAhlTrafficCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stApproachDetection   {reported<u8StgApproachDetectionStatus>, Signal::StgApproachDetectionCmd, Fallback{2, 1}};
inline constexpr tStgValueRecord stAutoHighBeam        {reported<u8StgAutoHighBeamStatus>, Signal::StgAutoHighbeamCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stAutolampDelay       {reported<u8StgAutolampDelayStatus>, Signal::StgAutolampDelayCmd, Fallback{8, 2}};
inline constexpr tStgValueRecord stDaytimeLamps        {reported<u8StgDaytimeRunningLampsStatus>, Signal::StgDaytimeRunningLampsCmd, Fallback{2, 1}};
inline constexpr tStgValueRecord stAutolock            {reported<u8StgAutolockStatus>, Signal::StgAutolockCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stAutounlock          {reported<u8StgAutounlockStatus>, Signal::StgAutounlockCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stAudibleFeedback     {reported<u8StgLockingFeedbackAudibleStatus>, Signal::StgLockingFeedbackAudibleCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stVisualFeedback      {reported<u8StgLockingFeedbackVisualStatus>, Signal::StgLockingFeedbackVisualCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stAutoRelock          {reported<u8StgAutoRelockStatus>, Signal::StgAutoRelockCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stMislock             {reported<u8StgMislockStatus>, Signal::StgMislockCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stRemoteUnlock        {reported<u8StgRemoteUnlockStatus>, Signal::StgRemoteUnlockCmd, Fallback{2, 1}};
inline constexpr tStgValueRecord stSwitchInhibit       {reported<u8StgTrimSwitchInhibitStatus>, Signal::StgTrimSwitchInhibitCmd, Fallback{2, 1}};
inline constexpr tStgValueRecord stMirrorsAutofold     {reported<u8StgMirrorsAutofoldStatus>, Signal::StgMirrorsAutofoldCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stParkLockPersonal    {reported<u8StgParkLockControlPersonalStatus>, Signal::StgParkLockControlPersonalCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stParkLockNonPersonal {reported<u8StgParkLockControlNonPersonalStatus>, Signal::StgParkLockControlNonPersonalCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stPowerLiftgate       {reported<u8StgPowerLiftgateStatus>, Signal::StgPowerLiftgateCmd, Fallback{2, 1}};
inline constexpr tStgValueRecord stRsClimate           {reported<u8StgRSClimateControlStatus>, Signal::StgRsClimateControlCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stRsSeatAndWheel      {reported<u8StgRSSeatAndWheelStatus>, Signal::StgRsSeatAndWheelCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stRsDuration          {reported<u8StgRSDurationStatus>, Signal::StgRsDurationCmd, Fallback{4, 1}};
inline constexpr tStgValueRecord stRsSystem            {reported<u8StgRSSystemStatus>, Signal::StgRsSystemCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stRemoteWindows       {reported<u8StgWindowsRemoteOpenCloseStatus>, Signal::StgWindowsRemoteOpenCloseCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stCourtesyWipe        {reported<u8StgWipersCourtesyStatus>, Signal::StgWipersCourtesyCmd, Fallback{2, 0}};
inline constexpr tStgValueRecord stRainSensing         {reported<u8StgWipersRainStatus>, Signal::StgWipersRainCmd, Fallback{2, 0}};

// Fuel-operated heater
inline constexpr tStgValueRecord stFohContinueHeat     {reported<u8StgFOHContinueHeatStatus>, Signal::StgFohContinueHeatCmd};
inline constexpr tStgValueRecord stFohProgramming      {reported<u8StgFOHProgrammingtatus>, Signal::StgFohProgrammingCmd};
inline constexpr tStgValueRecord stFohOneTime          {reported<u8StgFOHOneTimeStatus>, Signal::StgFohOneTimeCmd};
inline constexpr tStgValueRecord stFohOneTimeDay       {reported<u8StgFOHOneTimeDayStatus>, Signal::StgFohOneTimeDayCmd, Fallback{7, 0}};
inline constexpr tStgValueRecord stFohTime1            {reported<u8StgFOHTime1Status>, Signal::StgFohTime1Cmd};
inline constexpr tStgValueRecord stFohTime1Monday      {reported<u8StgFOHTime1MondayStatus>, Signal::StgFohTime1MondayCmd};
inline constexpr tStgValueRecord stFohTime1Tuesday     {reported<u8StgFOHTime1TuesdayStatus>, Signal::StgFohTime1TuesdayCmd};
inline constexpr tStgValueRecord stFohTime1Wednesday   {reported<u8StgFOHTime1WednesdayStatus>, Signal::StgFohTime1WednesdayCmd};
inline constexpr tStgValueRecord stFohTime1Thursday    {reported<u8StgFOHTime1ThursdayStatus>, Signal::StgFohTime1ThursdayCmd};
inline constexpr tStgValueRecord stFohTime1Friday      {reported<u8StgFOHTime1FridayStatus>, Signal::StgFohTime1FridayCmd};
inline constexpr tStgValueRecord stFohTime1Saturday    {reported<u8StgFOHTime1SaturdayStatus>, Signal::StgFohTime1SaturdayCmd};
inline constexpr tStgValueRecord stFohTime1Sunday      {reported<u8StgFOHTime1SundayStatus>, Signal::StgFohTime1SundayCmd};
inline constexpr tStgValueRecord stFohTime2            {reported<u8StgFOHTime2Status>, Signal::StgFohTime2Cmd};
inline constexpr tStgValueRecord stFohTime2Monday      {reported<u8StgFOHTime2MondayStatus>, Signal::StgFohTime2MondayCmd};
inline constexpr tStgValueRecord stFohTime2Tuesday     {reported<u8StgFOHTime2TuesdayStatus>, Signal::StgFohTime2TuesdayCmd};
inline constexpr tStgValueRecord stFohTime2Wednesday   {reported<u8StgFOHTime2WednesdayStatus>, Signal::StgFohTime2WednesdayCmd};
inline constexpr tStgValueRecord stFohTime2Thursday    {reported<u8StgFOHTime2ThursdayStatus>, Signal::StgFohTime2ThursdayCmd};
inline constexpr tStgValueRecord stFohTime2Friday      {reported<u8StgFOHTime2FridayStatus>, Signal::StgFohTime2FridayCmd};
inline constexpr tStgValueRecord stFohTime2Saturday    {reported<u8StgFOHTime2SaturdayStatus>, Signal::StgFohTime2SaturdayCmd};
inline constexpr tStgValueRecord stFohTime2Sunday      {reported<u8StgFOHTime2SundayStatus>, Signal::StgFohTime2SundayCmd};

// Restricted key
inline constexpr tStgValueRecord stNovixRescor         {reported<u8StgNovixRescorStatus>, Signal::StgNvixRescorCmd};
inline constexpr tStgValueRecord stNovixGripfast       {reported<u8StgNovixGripfastStatus>, Signal::StgNvixGripFstCmd};
inline constexpr tStgValueRecord stNovixMaxSpeed       {stg_GetNovixMaxSpeedStatus, Signal::StgNvixMaxSpeedCmd};
inline constexpr tStgValueRecord stNovixSpeedWrn       {stg_GetNovixSpeedWrnStatus, Signal::StgNvixSpeedWrnCmd};
inline constexpr tStgValueRecord stNovixVolumeLimit    {reported<u8StgNovixVolumeLimitStatus>, Signal::StgNvixVolLimitCmd};
inline constexpr tStgValueRecord stNovixDoNotDisturb   {reported<u8StgNovixDoNotDisturbStatus>, Signal::StgNvixDoNotDisturbCmd};
// clang-format on

} // namespace settings
