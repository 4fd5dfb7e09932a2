/*
 * Holds built-in server lists that settings may replace, and picks one by the device's country
 * each time it is asked. The choice is returned by reference to the member, so a later Apply
 * changes what the caller sees.
 */
#include "services/time/NTPServers.h"

#include "engine/core/Log.h"
#include "runtime/device/DeviceUtil.h"

namespace Tavix {

NTPServers::NTPServers()
    : globalServers{"time.google.com",  "time.cloudflare.com", "time.apple.com",
                    "time.windows.com", "pool.ntp.org",        "0.pool.ntp.org",
                    "1.pool.ntp.org",   "2.pool.ntp.org",      "3.pool.ntp.org"},
      chinaServers{"ntp.aliyun.com",          "ntp1.aliyun.com",         "ntp2.aliyun.com",
                   "time1.cloud.tencent.com", "time2.cloud.tencent.com", "ntp.ntsc.ac.cn",
                   "cn.pool.ntp.org",         "0.cn.pool.ntp.org",       "1.cn.pool.ntp.org"} {}

const std::vector<std::string>& NTPServers::CurrentList() const {
    return DeviceUtil::IsChina() ? chinaServers : globalServers;
}

void NTPServers::Apply(const Engine::SettingsReader& values) {
    values.Get("globalServers", globalServers);
    values.Get("chinaServers", chinaServers);
    // Read into an int so that an oversized value is seen before narrowing: 70000 cast straight to
    // 16 bits would become 4464. A refused value leaves the port as it was.
    int p = port;
    if (values.Get("port", p)) {
        if (p > 0 && p <= 65535) port = static_cast<uint16_t>(p);
        else Engine::Log::Error("[TAVIX::NTPServers] port out of range: " + std::to_string(p));
    }
}

}  // namespace Tavix
