/*
 * Edits one connection in a form and gives the result to the list editor that opened it. A row
 * number from 0 replaces that row and a negative one appends. Grabar changes only the editor's
 * list in memory; the ini file is written when that editor closes, and leaving with Salir passes
 * nothing on.
 */
#include "shell/frmcat_conexionesdata.h"

#include "shell/frmcat_conexiones.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCat_ConexionesData::frmCat_ConexionesData(frmCat_Conexiones* editor, int fila, int correlativo, const shell::Conexion& datos)
    : ui::Ventana(nullptr), editor_(editor), fila_(fila), original_(datos)
{
    setObjectName(QStringLiteral("frmCat_ConexionesData"));
    setWindowTitle(QStringLiteral("Detalle de Conexion"));

    // Boxes made here share the select-on-focus behaviour and belong to the window, which deletes
    // them.
    auto caja = [this](const char* nombre, const QString& texto) {
        auto* e = new QLineEdit(texto, this);
        e->setObjectName(QLatin1String(nombre));
        ui::SeleccionarAlEntrar(e);
        return e;
    };
    Correlativo = caja("Correlativo", QString::number(correlativo));
    Correlativo->setReadOnly(true);
    // Besides being read-only, the number takes no focus, so neither Tab nor a click stops at it;
    // the editor assigns it by position.
    Correlativo->setFocusPolicy(Qt::NoFocus);
    Correlativo->setMaximumWidth(60);
    Descripcion = caja("Descripcion", datos.nombre);
    Servidor = caja("Servidor", datos.server);
    WS1 = caja("WS1", datos.ws1);
    WS2 = caja("WS2", datos.ws2);
    WebService = new QCheckBox(this);
    WebService->setObjectName(QStringLiteral("WebService"));
    WebService->setChecked(datos.webservice == QLatin1String("1"));

    cGrabar = new QPushButton(QStringLiteral("Grabar"), this);
    cGrabar->setObjectName(QStringLiteral("cGrabar"));
    cSalir = new QPushButton(QStringLiteral("Salir"), this);
    cSalir->setObjectName(QStringLiteral("cSalir"));
    cGrabar->setAutoDefault(true);
    cSalir->setAutoDefault(true);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(QStringLiteral("Correlativo:"), Correlativo);
    form->addRow(QStringLiteral("Empresa:"), Descripcion);
    form->addRow(QStringLiteral("Servidor:"), Servidor);
    form->addRow(QStringLiteral("WS1:"), WS1);
    form->addRow(QStringLiteral("WS2:"), WS2);
    form->addRow(QStringLiteral("WebService:"), WebService);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cGrabar);
    botones->addWidget(cSalir);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(botones);
    setMinimumWidth(440);
    // Measured once the layout is complete. Only the height is fixed, so the window can still be
    // widened for long server names.
    setFixedHeight(sizeHint().height());

    ui::EnterAvanza(this);
    connect(cGrabar, &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
    Descripcion->setFocus();
}

// Checks the two required texts, and a refusal puts the focus on the box to correct and leaves the
// window open. Spaces around a text do not count towards the minimum: "  abc  " counts as 3 and is
// refused. WS1 and WS2 may stay empty.
bool frmCat_ConexionesData::Grabar()
{
    if (Descripcion->text().trimmed().size() < 5) {
        Funciones::MostrarError(QStringLiteral("La descripcion debe ser mayor a 5 caracteres"));
        Descripcion->setFocus();
        return false;
    }
    if (Servidor->text().trimmed().size() < 5) {
        Funciones::MostrarError(QStringLiteral("El servidor debe contener mas de 5 caracteres"));
        Servidor->setFocus();
        return false;
    }
    // Without an editor there is no list to receive the row, so the window stays open with what
    // was typed.
    if (!editor_) return false;
    // Starting from the original keeps the fields that have no box here, such as `database`.
    shell::Conexion c = original_;
    c.nombre = Descripcion->text();
    c.server = Servidor->text();
    c.ws1 = WS1->text();
    c.ws2 = WS2->text();
    c.webservice = WebService->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (fila_ < 0)
        editor_->Agregar(c);
    else
        editor_->Reemplazar(fila_, c);
    close();
    return true;
}
