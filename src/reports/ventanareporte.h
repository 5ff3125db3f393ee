#pragma once
#include "db/statement.h"
#include "reports/reportecomun.h"
#include "ui/consulta.h"
#include "ui/ventana.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace reports {

// Base of the report windows (frmRep_...): date boxes, code boxes with their look-ups, the series
// button, the report type and currency lists, Enter/Esc moving the focus, and the three workbooks.
// How a grid saved as a file looks: display formats of grid columns, hidden grid columns (hidden in
// the workbook too) and the message shown once it is written.
struct OpcionesGrilla {
    QHash<int, QString> formatos;
    QList<int> ocultas;
    QString aviso = QStringLiteral("Archivo Generado");
};

class VentanaReporte : public ui::Ventana {
    Q_OBJECT
public:
    explicit VentanaReporte(QWidget* parent = nullptr);

    // Controls the window builds through these keep the shared behaviour.
    QLineEdit* crearFecha(const QString& nombre, const QDate& valor);
    // A code box with its name label: F1 (on release) or a double-click opens `busqueda` (the range
    // picker frmBusquedas and its kind, most often), which hands the chosen code back into the box and
    // its name into the label; leaving the box runs `validar` (a ValidacionesDB look-up), which fills
    // the label or empties both.
    void registrarCodigo(QLineEdit* caja, QLabel* nombre, ui::Busqueda busqueda, std::function<bool(QWidget*, QWidget*)> validar);
    // The series button `cmdSeries`: opens the series check-list (zSeriesFacturas unless told
    // otherwise), which hands the ticked series back, joined by ",", in the button's Tag.
    QPushButton* crearSeries(const QString& caption = QStringLiteral("Sleccionar Series"), ui::MostrarConsulta selector = {});
    QComboBox* crearTipos(const QStringList& filas);
    QComboBox* crearMonedas();
    QTableWidget* crearGrilla();
    void crearAvance();
    // Enter moves to the next control and Esc to the previous one, both consumed (call once built).
    void moverFocoConTeclas();

    std::optional<QDate> fecha(const QString& nombre) const;
    QString tipo() const;
    QString textoTipo() const;
    QString moneda(bool recortar) const;
    QString textoMoneda() const;
    // The series chosen, as a comma list; "" is every series.
    QString series() const;

    // Workbook forms. The grid copy runs `sentencia`, shows its rows in `vsData` and opens a workbook
    // of columns [primera, ultima] of the grid for the user (saved in the temporary folder).
    bool CopiarGrillaExcel(const db::Statement& sentencia, int primera, int ultima = -1,
                           const QStringList& columnasTexto = {});
    // Cell by cell, into a file the user names (filter "Excel 2007 Workbook (*.xlsx)"), with progress
    // in `pbExp` and `lblExport`; cancelling abandons before anything runs. "Archivo Generado" at the end.
    bool ExportarCeldas(const QString& nombrePropuesto, const db::Statement& sentencia, const LibroCeldas& libro);
    // The grid saved as a file the user names; `formatos` gives grid columns their display formats.
    // Any failure, cancel included, is shown with Funciones::MostrarError.
    bool GuardarGrilla(const QString& nombrePropuesto, const db::Statement& sentencia, const QHash<int, QString>& formatos = {});
    bool GuardarGrilla(const QString& nombrePropuesto, const db::Statement& sentencia, const OpcionesGrilla& opciones);

    QTableWidget* grilla() const { return vsData_; }
    // The export's progress bar and its "x de xxxxx" (crearAvance), for the window's layout.
    QProgressBar* avance() const { return pbExp_; }
    QLabel* etiquetaAvance() const { return lblExport_; }
    // Where the grid copy was written (the last one).
    QString ultimoLibro() const { return ultimoLibro_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void llenarGrilla(const Tabla& t, const QHash<int, QString>& formatos = {});

    struct Codigo {
        QLabel* nombre;
        ui::Busqueda busqueda;
        std::function<bool(QWidget*, QWidget*)> validar;
    };
    QHash<QLineEdit*, Codigo> codigos_;
    QHash<QString, QLineEdit*> fechas_;
    QComboBox* cbTipo_ = nullptr;
    QComboBox* cbMoneda_ = nullptr;
    QPushButton* cmdSeries_ = nullptr;
    QTableWidget* vsData_ = nullptr;
    QProgressBar* pbExp_ = nullptr;
    QLabel* lblExport_ = nullptr;
    QString ultimoLibro_;
};

}  // namespace reports
