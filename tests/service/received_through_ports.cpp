/*
 * Drives one image end to end through the receiving side. It sends the announcement, connects as
 * the peer and sends the header, then checks that the ready answer repeats the name and byte
 * count. It then sends the data and waits for the receiving server process to end. Last, it
 * compares the stored file with what was sent. Each failing step returns at once with a failure
 * naming that step.
 */
#include "received_through_ports.h"

#include "TempFolder.h"
#include "TransferPeer.h"
#include "service_test_util.h"

testing::AssertionResult FileReceivedThroughPorts(const std::string& folder, const std::string& name,
                                                  const std::string& data, DWORD timeoutMs) {
  if (!SendDatagram("NtfyImg;ZEL904;")) return testing::AssertionFailure() << "the announcement was not sent";
  TransferPeer peer;
  if (!peer.Connect(timeoutMs)) return testing::AssertionFailure() << "no receiving server was started";
  if (!peer.Send(TransferHeaderText(name, data.size(), folder)))
    return testing::AssertionFailure() << "the header was not sent";
  // For a 5-byte file named a.bmp the only answer accepted is "ReadyImg;a.bmp;5;".
  const std::string ready = "ReadyImg;" + name + ";" + std::to_string(data.size()) + ";";
  const std::string answer = peer.ReadAnswer(timeoutMs);
  if (answer != ready) return testing::AssertionFailure() << "the server answered \"" << answer << "\"";
  peer.SendAndCollect(data, data.size(), timeoutMs);
  peer.Close();
  // Polls every 50 ms until no PlRcv.exe runs or timeoutMs has passed; the unsigned subtraction
  // keeps the elapsed time right even when the tick count wraps.
  for (DWORD start = GetTickCount(); CountProcessesRunning("PlRcv.exe") && GetTickCount() - start < timeoutMs;)
    Sleep(50);
  if (CountProcessesRunning("PlRcv.exe")) return testing::AssertionFailure() << "the receiving server did not end";
  std::string stored;
  const std::string path = folder + "\\" + name;
  if (!ReadWholeFile(path, &stored)) return testing::AssertionFailure() << "nothing stored as " << path;
  if (stored != data) return testing::AssertionFailure() << path << " differs from what was sent";
  return testing::AssertionSuccess();
}
