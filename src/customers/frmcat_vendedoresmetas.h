#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

// A seller's monthly goal against a measurement table. Opened with ArgumentosVentana{seller window,
// true, seller code}; a goal the server accepts emits grabada with its year and closes.
class frmCat_VendedoresMetas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_VendedoresMetas(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();
    void VerTabla();

signals:
    void grabada(const QString& anio);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* Mes_ = nullptr;
    QLineEdit* Ano_ = nullptr;
    QLineEdit* Meta_ = nullptr;
    QComboBox* Tabla_ = nullptr;
};

// One commission rate of a seller: its period, percentage and, optionally, the one customer it applies
// to. Opened with ArgumentosVentana{seller window, nuevo, IdTabla, {{"IdVendedor", code}}}; a save the
// server accepts closes it.
class frmCat_VendedoresComision : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_VendedoresComision(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();
    void BuscarCliente();
    // Back to "all customers".
    void LimpiarCliente();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool nuevo_;
    bool cargada_ = false;
    QString idVendedor_;
    QDateEdit* fDesde_ = nullptr;
    QDateEdit* fHasta_ = nullptr;
    QLineEdit* Comision_ = nullptr;
    QLineEdit* IdCliente_ = nullptr;
    QLineEdit* UsuarioCrea_ = nullptr;
    QLineEdit* FechaCrea_ = nullptr;
    QLineEdit* UsuarioModifica_ = nullptr;
    QLineEdit* FechaModifica_ = nullptr;
};
