#include "edocs/fel/escritorxml.h"

namespace fel {

namespace {

bool valido(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

QString referencia(char32_t c)
{
    return QStringLiteral("#x") + QString::number(uint(c), 16).toUpper();
}

}  // namespace

EscritorXml::EscritorXml() : w_(&salida_)
{
    w_.setAutoFormatting(true);
    w_.setAutoFormattingIndent(2);
}

QString EscritorXml::limpiar(const QString& valor)
{
    QString t;
    t.reserve(valor.size());
    const QList<uint> puntos = valor.toUcs4();
    for (qsizetype i = 0; i < puntos.size(); ++i) {
        char32_t c = puntos[i];
        if (c == 0xD) {
            // CR LF and a lone CR are one line break, as a parser reads them.
            if (i + 1 < puntos.size() && puntos[i + 1] == 0xA)
                continue;
            c = 0xA;
        }
        if (valido(c))
            t += QString::fromUcs4(&c, 1);
    }
    return t;
}

void EscritorXml::inicio(const QString& nombre)
{
    if (!conContenido_.isEmpty())
        conContenido_.last() = true;
    w_.writeStartElement(nombre);
    conContenido_.append(false);
}

void EscritorXml::atributo(const QString& nombre, const QString& valor)
{
    w_.writeAttribute(nombre, limpiar(valor));
}

void EscritorXml::fin()
{
    // An empty write closes the start tag, so the element gets its own end tag instead of "/>".
    if (!conContenido_.takeLast())
        w_.writeCharacters(QString());
    w_.writeEndElement();
}

void EscritorXml::texto(const QString& nombre, const QString& valor)
{
    inicio(nombre);
    conContenido_.last() = true;
    w_.writeCharacters(limpiar(valor));
    fin();
}

void EscritorXml::cdata(const QString& nombre, const QString& valor)
{
    inicio(nombre);
    conContenido_.last() = true;
    const QList<uint> puntos = limpiar(valor).toUcs4();
    QString tramo;
    bool escrito = false;
    auto volcar = [&] {
        if (!tramo.isEmpty())
            w_.writeCDATA(tramo);   // Qt splits a "]]>" inside into two sections
        escrito = escrito || !tramo.isEmpty();
        tramo.clear();
    };
    for (const uint c : puntos) {
        if (c > 0xFF) {
            // No reference is read inside CDATA: the section is closed around it.
            volcar();
            w_.writeEntityReference(referencia(c));
            escrito = true;
        } else {
            tramo += QChar(char16_t(c));
        }
    }
    volcar();
    if (!escrito)
        w_.writeCDATA(QString());
    fin();
}

QString EscritorXml::terminar(const QString& declaracion)
{
    w_.writeEndDocument();
    QString t;
    const QList<uint> puntos = salida_.toUcs4();
    t.reserve(salida_.size() + salida_.count(QLatin1Char('\n')) + 16);
    for (const uint c : puntos) {
        if (c == '\n')
            t += QLatin1String("\r\n");
        else if (c > 0xFF)
            t += QLatin1Char('&') + referencia(c) + QLatin1Char(';');   // attributes and text: no CDATA is left holding one
        else
            t += QChar(char16_t(c));
    }
    while (t.startsWith(QLatin1String("\r\n")))
        t.remove(0, 2);
    return declaracion.isEmpty() ? t : declaracion + QLatin1String("\r\n") + t;
}

}  // namespace fel
