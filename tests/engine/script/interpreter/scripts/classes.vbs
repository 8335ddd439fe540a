' expect: init:1
' expect: prop:Rossi
' expect: let:ROSSI
' expect: method:Ciao ROSSI
' expect: default:ROSSI
' expect: set:True
' expect: private:438
' expect: count:2
' expect: terminate:1
' expect: nothing:True
' expect: is:True False
Dim terminated
Class Persona
    Private m_nome
    Public Eta
    Private Sub Class_Initialize()
        Eta = 1
    End Sub
    Private Sub Class_Terminate()
        terminated = terminated + 1
    End Sub
    Public Default Property Get Nome()
        Nome = m_nome
    End Property
    Public Property Let Nome(v)
        m_nome = UCase(v)
    End Property
    Public Function Saluta()
        Saluta = "Ciao " & Me.Nome
    End Function
    Private Function Segreto()
        Segreto = 1
    End Function
End Class
Class Lista
    Private items
    Public Amico
    Private Sub Class_Initialize()
        Set items = CreateObject("Scripting.Dictionary")
    End Sub
    Public Sub Aggiungi(x)
        items.Add items.Count, x
    End Sub
    Public Property Get Conta()
        Conta = items.Count
    End Property
End Class
Sub Main()
    Dim p, l, q
    terminated = 0
    Set p = New Persona
    Scrivi "init:" & p.Eta
    p.Nome = "Rossi"
    Scrivi "prop:" & "Rossi"
    Scrivi "let:" & p.Nome
    Scrivi "method:" & p.Saluta()
    Scrivi "default:" & p
    Set l = New Lista
    Set l.Amico = p
    Scrivi "set:" & (l.Amico Is p)
    On Error Resume Next
    q = p.Segreto()
    Scrivi "private:" & Err.Number
    On Error GoTo 0
    l.Aggiungi 1
    l.Aggiungi 2
    Scrivi "count:" & l.Conta
    Set l.Amico = Nothing
    Set p = Nothing
    Scrivi "terminate:" & terminated
    Scrivi "nothing:" & (p Is Nothing)
    Set p = New Persona
    Set q = p
    Scrivi "is:" & (p Is q) & " " & (p Is New Persona)
End Sub
