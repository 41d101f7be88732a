#pragma once

class QString;

namespace lantern {

/// The owner of an auto-complete box: hears which candidate was picked, and in which box.
class AutoCompleteInterface {
public:
    virtual ~AutoCompleteInterface() = default;
    virtual void ItemSelected(const QString& item, const QString& ac_id) = 0;
};

} // namespace lantern
