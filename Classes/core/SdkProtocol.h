// The edition SDK's event keys and result codes.
#pragma once

namespace sdk {

// The real key of an event that has this one is its "CommonEventKey".
inline constexpr const char* kCommonEvent = "EVENT_TYPE_COMMON";
// A callback is registered under an inner key such as this one, since IronvaleBridge puts the
// "CommonEventKey" in place of kCommonEvent before it looks for the callback.
inline constexpr const char* kVisitorTimeOverEvent = "CommonEventKey_Visitor_TimeOver";
inline constexpr const char* kAntiAddictionEvent = "CommonEventKey_Anti_Addiction";
inline constexpr const char* kLogoutEvent = "EVENT_TYPE_LOGOUT";

inline constexpr const char* kExitEvent = "EVENT_TYPE_EXIT";
// Result codes are texts because SdkEvent::errorCode reads a text member: a 33 without quotes in
// the JSON would read as nothing.
inline constexpr const char* kExitConfirmed = "33";

// IronvaleBridge compares with this key to keep a login's text, which may carry a token, out of
// the log.
inline constexpr const char* kLoginEvent = "EVENT_TYPE_LOGIN";
inline constexpr const char* kLoggedIn = "4";

inline constexpr const char* kRealNameEvent = "EVENT_TYPE_REAL_NAME";
inline constexpr const char* kRealNameVerified = "10060";
inline constexpr const char* kRealNameQueried = "10062";

inline constexpr const char* kPrePayEvent = "CommonEventKey_PrePay";
inline constexpr const char* kOrderPlaced = "47";

inline constexpr const char* kPayEvent = "EVENT_TYPE_PAY";
inline constexpr const char* kPaid = "10";

inline constexpr const char* kAdEvent = "EVENT_TYPE_AD";
inline constexpr const char* kAdLoaded = "10030";
inline constexpr const char* kAdStarted = "10031";
inline constexpr const char* kAdFinished = "10034";
inline constexpr const char* kAdClosed = "10035";
inline constexpr const char* kAdCancelled = "10036";
inline constexpr const char* kAdLoadFailed = "10037";

}  // namespace sdk
