#pragma once
#include "esquemajson.h"

#include <QString>
#include <memory>

// The El Salvador authority's published schemas of the documents and of the invalidation event, read
// from a folder (tools/dtesim/esquemas by default). The invalidation's control-number pattern is read
// grouped, as its README says.
namespace esquemas {

class EsquemasDte {
public:
    explicit EsquemasDte(const QString& carpeta = QStringLiteral(MV_ESQUEMAS_DTE));

    // The schema of a DTE type ("01", "03", "04", "05", "07", "11", "14") or of "anulacion"; null when
    // there is none or its file could not be read (error() says why).
    const EsquemaJson* esquema(const std::string& tipo) const;
    const QString& error() const { return error_; }

private:
    std::map<std::string, std::unique_ptr<EsquemaJson>> esquemas_;
    QString error_;
};

// A schema file as the validator reads it: one whose top level lists the document's members without
// "properties" (some of the published files do) is taken as the properties of an object.
Json LeerEsquemaPublicado(const Json& archivo);

}  // namespace esquemas
