#pragma once
// Properties of one client of the server, read from the client tables through the caller's
// transaction. A client is a cluster virtual node when its APP_ClientProp row named
// "Is Virtual Node" holds a non-zero integer; without that row it is a physical node.
#include <string>

#include "platform/KQPlatformExport.h"

class DBtran;

class KQ_PLATFORM_EXPORT ClientProperties {
 public:
  explicit ClientProperties(int clientId) : m_clientId(clientId) {}

  // 0 when answered (isVirtual filled); else an error code (DBresult.h) and isVirtual false.
  int isVirtualClient(bool& isVirtual, DBtran* tran);
  // Text of a result code, with the detail of this object's last failure. Valid until the
  // next call on this object.
  const char* getErrorString(int code);

  static constexpr const char* kVirtualNodeAttribute = "Is Virtual Node";

 private:
  int fail(int code, const std::string& detail);

  int m_clientId;
  int m_lastError = 0;
  std::string m_lastDetail;
  std::string m_text;
};
