#pragma once

namespace edn {
class IEDispatchNote;
}
namespace host {
class IUserInteraction;
}

namespace seo {

class TSEODM;

// Subscribes the company to the service's notifications: on success the key is stored in the
// database's settings and the user is told the period of validity. A refused call raises the
// module's error text with the service's detail; any other answer than 200 is ignored.
void SubscribeActionExecute(edn::IEDispatchNote &service, TSEODM &dm,
                            host::IUserInteraction &ui);

} // namespace seo
