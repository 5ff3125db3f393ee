#pragma once
#include "db/statement.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <array>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace customers {

// The catalog finds the text anywhere: it wraps it in "%" itself.
db::Statement BusquedaCatalogo(const QString& texto);
// The query sends the text as typed; the server decides how it matches.
db::Statement BusquedaConsulta(const QString& texto);

}  // namespace customers

// "Catalogo de Clientes": finds customers by text and opens the customer record and its satellites.
// The list is refilled only by a new search (Enter in tConsulta).
class frmCat_ClientesCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClientesCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Buscar();
    void Nuevo();
    void Modificar();
    void Direcciones();
    void Contactos();
    void Precursores();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The selected row's code and name; false when the list is empty.
    bool seleccion(QString& codigo, QString& nombre) const;
    void abrir(const QString& ventana, const shell::ArgumentosVentana& argumentos, bool deshabilitar);

    QLineEdit* tConsulta_ = nullptr;
    QTreeWidget* lvData_ = nullptr;
};

// "Consulta de Clientes": a customer's main data, read-only, and the way to its information window.
class frmCon_Clientes : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_Clientes(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Buscar();
    void Info();
    void Contactos();
    // The value labels from the selected row.
    void MostrarFila();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void limpiarEtiquetas();

    QLineEdit* Consulta_ = nullptr;
    QTreeWidget* lvData_ = nullptr;
    std::array<QLabel*, 12> valores_{};
};
