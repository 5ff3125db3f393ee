#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The Guatemala tax authority's FEL schemas, through libxml2: the document (0.2.0) or the void (0.1.0)
// against its schema, and each complement the document carries, in place, against its own schema (the
// document schema holds complements under wildcards that demand their declarations). The schemas come from a folder (tools/felsim/esquemas by
// default); the signature schema the document schema imports from the W3C's address is answered with
// the folder's copy, and nothing is read from the network.
namespace esquemas {

class EsquemasFel {
public:
    explicit EsquemasFel(const QString& carpeta = QStringLiteral(MV_ESQUEMAS_FEL));
    ~EsquemasFel();
    EsquemasFel(const EsquemasFel&) = delete;
    EsquemasFel& operator=(const EsquemasFel&) = delete;

    // Every schema read; error() says which could not be otherwise.
    bool cargado() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

    // What the validator says, one line each ("linea N: ..."); empty when the document validates.
    QStringList validarDocumento(const QByteArray& xml) const;
    QStringList validarAnulacion(const QByteArray& xml) const;

private:
    struct Esquemas;
    Esquemas* e_;
    QString error_;
};

}  // namespace esquemas
