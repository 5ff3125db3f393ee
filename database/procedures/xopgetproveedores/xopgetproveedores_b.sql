CREATE OR REPLACE FUNCTION xopgetproveedores_b(p_consulta text)
RETURNS TABLE ("IdProveedor" text, "Nombre" text, "RazonSocial" text, "Nit" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT p.idproveedor, p.nombre, p.razonsocial, p.nit FROM proveedores p
    WHERE coincide(p.idproveedor, p_consulta) OR coincide(p.nombre, p_consulta) OR coincide(p.razonsocial, p_consulta)
       OR coincide(p.nit, p_consulta)
    ORDER BY p.nombre, p.idproveedor
$$;
