#pragma once
// The service host's fixed names.

constexpr char kServiceName[] = "ZEL904Svc";
constexpr char kDisplayName[] = "ZEL904 File Transfer Service";
// The kit's installation names the program to run here.
constexpr char kProgramKey[] = "SOFTWARE\\Pelu\\ZEL PC Kit 1.0\\RSV_Path";
constexpr char kProgramValue[] = "RSV_Path";
