#pragma once
#include <QList>
#include <QString>
#include <QXmlStreamWriter>

namespace fel {

// Qt's XML writer set up for the certifier's documents: one element per line, every line ending in
// CR LF, elements without content closed by an explicit end tag, values that any parser reads back
// exactly (escaped, "]]>" split out of CDATA, characters beyond ISO 8859-1 as character references,
// characters XML cannot carry dropped), so the text can be sent as ISO 8859-1 bytes.
class EscritorXml {
public:
    EscritorXml();

    void inicio(const QString& nombre);
    void atributo(const QString& nombre, const QString& valor);
    void fin();
    // <nombre>valor</nombre>
    void texto(const QString& nombre, const QString& valor);
    // <nombre><![CDATA[valor]]></nombre>
    void cdata(const QString& nombre, const QString& valor);

    // The document: the declaration line (if any) and the elements.
    QString terminar(const QString& declaracion = QString());

    // A value as it goes into the document: line breaks as LF, characters XML 1.0 cannot carry removed.
    static QString limpiar(const QString& valor);

private:
    QString salida_;
    QXmlStreamWriter w_;
    QList<bool> conContenido_;
};

}  // namespace fel
