#include "catalog/comun.h"

#include "db/recordset.h"
#include "print/format.h"
#include "ui/combos.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/grilla.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace catalog {

bool TeclaConsulta(QEvent* e, QWidget* ventana, ui::Grilla* grilla, int columna)
{
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Escape) {
        ventana->close();
        return true;
    }
    if (k == Qt::Key_Down) {
        if (grilla->filasDatos() > 0) {
            grilla->seleccionar(1, columna);
            grilla->setFocus();
        }
        return true;
    }
    return false;
}

void Elegir(QComboBox* combo, const QString& codigo, const QString& texto)
{
    if (codigo.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    if (Funciones::SeleccionarCodigoCombo(combo, codigo)) return;
    Funciones::AgregarFilaCombo(combo, texto, codigo);
    combo->setCurrentIndex(combo->count() - 1);
}

namespace {

QString linea(const db::RecordSet& rs, const char* usuario, const char* fecha)
{
    const QString u = rs.text(QLatin1String(usuario));
    const db::Field f = rs.field(QLatin1String(fecha));
    if (u.isEmpty() && f.isNull()) return {};
    const QString cuando = f.isNull() ? QString() : print::format(f.toDateTime(), QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM"));
    return (u + QStringLiteral("   ") + cuando).trimmed();
}

}  // namespace

PanelAuditoria::PanelAuditoria(QWidget* padre) : QGroupBox(QStringLiteral("Informacion de Auditoria"), padre)
{
    setObjectName(QStringLiteral("fraAuditoria"));
    crea_ = ui::control<QLabel>(this, "lGenerado");
    modifica_ = ui::control<QLabel>(this, "lModificado");
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Generado Por:"), this), 0, 0);
    g->addWidget(crea_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Ultima Modificación:"), this), 1, 0);
    g->addWidget(modifica_, 1, 1);
    g->setColumnStretch(1, 1);
}

void PanelAuditoria::mostrar(const db::RecordSet& rs)
{
    crea_->setText(linea(rs, "IdUsuarioCrea", "FechaCrea"));
    modifica_->setText(linea(rs, "IdUsuarioModifica", "FechaModifica"));
}

QToolBar* BarraAcciones(QWidget* ventana, std::initializer_list<std::array<const char*, 3>> botones,
                        const std::function<void(const QString&)>& accion)
{
    auto* toolbar = ui::control<QToolBar>(ventana, "Toolbar1");
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const auto& b : botones) {
        QAction* a = toolbar->addAction(QString::fromUtf8(b[1]));
        a->setObjectName(QLatin1String(b[0]));
        a->setToolTip(QString::fromUtf8(b[2]));
        const QString clave = QLatin1String(b[0]);
        QObject::connect(a, &QAction::triggered, ventana, [accion, clave] { accion(clave); });
    }
    return toolbar;
}

QToolBar* BarraIconos(QWidget* ventana, const char* nombre, std::span<const BotonIcono> botones,
                      const std::function<void(const QString&)>& accion)
{
    auto* t = ui::control<QToolBar>(ventana, nombre);
    t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    t->setIconSize(QSize(22, 22));
    for (const BotonIcono& b : botones) {
        QAction* a = t->addAction(ventana->style()->standardIcon(b.icono), QString::fromUtf8(b.texto));
        a->setObjectName(QLatin1String(b.clave));
        if (*b.ayuda) a->setToolTip(QString::fromUtf8(b.ayuda));
        const QString clave = QString::fromLatin1(b.clave);
        QObject::connect(a, &QAction::triggered, ventana, [accion, clave] { accion(clave); });
    }
    return t;
}

QVBoxLayout* CuerpoLista(QWidget* ventana, QToolBar* barra)
{
    auto* lay = new QVBoxLayout(ventana);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(barra);
    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(8, 4, 8, 8);
    lay->addLayout(cuerpo, 1);
    return cuerpo;
}

QTableWidget* GrillaLista(QWidget* ventana, const QString& nombre, const QStringList& titulos)
{
    QTableWidget* g = ui::nuevaGrid(ventana, nombre, int(titulos.size()), true);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QString TextoElegido(const QTableWidget* grilla, int columna)
{
    const int r = ui::filaElegida(grilla);
    return r < 0 || !grilla->item(r, columna) ? QString() : grilla->item(r, columna)->text();
}

}  // namespace catalog

namespace catalog {
namespace {
QString fecha(const db::RecordSet& rs, const char* columna)
{
    const db::Field f = rs.field(QLatin1String(columna));
    return f.isNull() ? QString() : print::format(f.toDateTime(), QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM"));
}
}  // namespace
ui::DatosAuditoria LeerAuditoria(const db::RecordSet& rs)
{
    return {rs.text(QStringLiteral("IdUsuarioCrea")), fecha(rs, "FechaCrea"), rs.text(QStringLiteral("IdUsuarioModifica")),
            fecha(rs, "FechaModifica")};
}
}  // namespace catalog
