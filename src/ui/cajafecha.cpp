#include "ui/cajafecha.h"

#include "ui/teclas.h"

#include <QRegularExpression>

namespace ui {

std::optional<QDate> fechaDeMascara(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{2})\\D(\\d{2})\\D(\\d{4})$"));
    const auto m = forma.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

CajaFecha::CajaFecha(QWidget* padre, QChar separador) : QLineEdit(padre), separador_(separador)
{
    const QString s = QStringLiteral("\\") + separador;
    setInputMask(QStringLiteral("99") + s + QStringLiteral("99") + s + QStringLiteral("9999;_"));
    SeleccionarAlEntrar(this);
}

bool CajaFecha::vacia() const
{
    // Without its blanks the text keeps only the separators while nothing is typed.
    for (const QChar c : text())
        if (c.isDigit()) return false;
    return true;
}

std::optional<QDate> CajaFecha::fecha() const
{
    // The shown text keeps every blank in place, so "1_-03-2024" is not read as a date.
    return fechaDeMascara(displayText());
}

void CajaFecha::setFecha(const QDate& f)
{
    if (!f.isValid()) {
        limpiar();
        return;
    }
    const QString s(separador_);
    setText(f.toString(QStringLiteral("dd") + s + QStringLiteral("MM") + s + QStringLiteral("yyyy")));
}

void CajaFecha::limpiar()
{
    setText(QString());
}

QString CajaFecha::textoSQL() const
{
    const auto f = fecha();
    return f ? f->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

}  // namespace ui
